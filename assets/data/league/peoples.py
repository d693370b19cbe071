"""Where the league's clubs come from, and what their players are called and look like. Every club is invented."""

from typing import NamedTuple

SKINS = ("FFDBB8", "F0B98D", "CC8D66", "915639", "753E24", "4D2B1C")


class People(NamedTuple):
    region: str
    skin_weights: tuple  # For SKINS, lightest first.
    clubs: list  # (place, nickname)
    first_names: list
    last_names: list


def _people(region, skin_weights, clubs, first_names, last_names):
    pairs = [tuple(club.split()) for club in clubs.split(",")]
    return People(region, skin_weights, [(" ".join(club[:-1]), club[-1]) for club in pairs], first_names.split(),
                  last_names.split())


ISLANDERS = _people(
    "region1", (1, 1, 2, 5, 7, 7),
    """Conch Bay Marlins, Port Tamarind Pirates, Sugar Cay Stingrays, St Orla Steelpans, Mango Point Pelicans,
    Rum Hollow Rollers, Breadfruit Bay Kites, Windward Rock Gales""",
    """Andre Tyrell Devon Marlon Kemar Jovan Leroy Dwight Orville Rashad Winston Tevin Cleon Shamar Delroy Kadeem
    Errol Jerome Lennox Otis""",
    """Alleyne Baptiste Belgrave Boyce Cadogan Clement Daley Duvall Forde Gittens Goodridge Harewood Jemmott Lashley
    Leacock Maynard Mottley Niles Padmore Pascal Prescod Quashie Rochester Sealy Skeete Toussaint Trotman Waldron
    Wickham Yearwood""")

MAINLANDERS = _people(
    "region1", (2, 5, 6, 3, 1, 1),
    """Rio Dorado Jaguars, San Telmar Condors, Copper Mesa Coyotes, Lago Verde Caimans, Maple Sound Moose,
    Costa Brisa Toucans, Monte Azur Pumas, Cactus Flat Rattlers""",
    """Mateo Diego Rafael Emilio Joaquin Tomas Bruno Nico Felipe Hugo Marco Santi Ramiro Lucas Andres Gael Cody Wyatt
    Mason Tanner""",
    """Acosta Aguirre Barrera Benitez Cabrera Cardenas Delgado Duarte Escudero Ferreyra Galvan Ibarra Lozano Medina
    Molina Navarro Ocampo Pacheco Paredes Quiroga Robledo Salcedo Serrano Tejada Urbina Valdez Vergara Villar Zamora
    Zelaya""")

BRITONS = _people(
    "region2", (10, 6, 1, 1, 1, 1),
    """Thornwick Badgers, Ashcombe Otters, Kelderby Colliers, Glenmorrow Stags, Brackenford Foxes,
    Aberlyn Dragons, Dunmarrow Rooks, Saltmere Herons, Hollowgate Knights""",
    """Oliver Harry Alfie Callum Rhys Ewan Toby Fergus Declan Archie Giles Owen Rory Miles Connor Jasper Angus Barney
    Lewis Theo""",
    """Ackroyd Ashdown Bellamy Birtles Carrow Cropper Dunmore Ellery Fairley Garside Hallam Hebden Inskip Kerslake
    Lockyer Maddox Nettles Oakes Pickard Probert Quill Rafferty Sandler Thackray Tolley Upton Varley Whitlock Winslow
    Yelland""")

CONTINENTALS = _people(
    "region2", (10, 6, 2, 1, 1, 0),
    """Zanderdam Millers, Nordhavik Vikings, Falkenbruck Eagles, Vesterholm Wolves, Eisenwald Boars,
    Tulpenveen Storks, Alpenrode Ibex""",
    """Lars Joris Henrik Niels Bram Stefan Anders Pieter Jonas Sven Emil Florian Ruben Magnus Tobias Wouter Casper Felix
    Mikkel Sander""",
    """Aalders Bakker Bergman Brandt Dahl Dekker Eklund Falk Gerrits Haas Holm Jansma Kessler Koster Lindgren Moller
    Nyberg Oster Prins Rask Ritter Sandvik Smeets Strand Thiel Ulrich Visser Vogel Winther Ziegler""")

SOUTHERN_AFRICANS = _people(
    "region3", (2, 2, 1, 3, 6, 7),
    """Cape Meridian Sharks, Doringveld Rhinos, Amanzi Falls Hippos, Kopje Ridge Kudus, Baobab Creek Meerkats,
    Goudrivier Miners, Thaba Vale Zebras, Red Dune Oryx""",
    """Sipho Thabo Lwazi Kagiso Tendai Bongani Themba Farai Mandla Tumelo Sizwe Lebo Tinashe Vusi Neo Jabu Kabelo Musa
    Simba Tau""",
    """Baloyi Banda Chirwa Dlamini Dube Gumede Hlongwa Khoza Khumalo Mabaso Madonsela Mahlangu Maseko Mokoena Molefe
    Moyo Mthembu Ncube Ndlovu Nkosi Phiri Radebe Shabangu Sibanda Sithole Tembo Tshabalala Vilakazi Zondo Zwane""")

EQUATORIALS = _people(
    "region3", (0, 0, 1, 3, 6, 9),
    """Acacia Plains Lions, Lake Zuri Flamingos, Port Jahazi Dhows, Kilima Rise Cheetahs, Palm Delta Crocs,
    Harmattan City Hawks, Ebony Coast Drummers, Rift Springs Buffalo""",
    """Kofi Jomo Baraka Emeka Tunde Kwame Juma Chidi Idris Femi Amani Yaw Sefu Obi Jabari Kojo Dayo Hamisi Nnamdi Zuberi""",
    """Abara Adeyemi Afolabi Amoah Asante Balogun Boateng Chege Danso Eze Gathoni Kamau Kariuki Kiprop Mensah Mugisha
    Mutua Mwangi Njoroge Nwosu Obeng Okafor Okello Oladele Omondi Owusu Sarpong Tetteh Wafula Yeboah""")

NORTHERNERS = _people(
    "region4", (0, 3, 8, 5, 1, 0),
    """Suryanagar Tigers, Chandrakot Falcons, Gulmarabad Markhors, Neelghat Peacocks, Himkhand Yaks,
    Ratangarh Lancers, Sonarpatti Boatmen, Meghpur Monsoon, Kesarganj Camels""",
    """Arjun Kabir Imran Rohan Faisal Vikram Zain Dev Harpreet Nikhil Sameer Tariq Aarav Bilal Manav Yash Farhan Karan
    Ishaan Omar""",
    """Ahuja Ansari Bajwa Bakshi Bhasin Chadha Dhillon Durrani Farooqi Grewal Haldar Jaitly Kapadia Khanna Lodhi Luthra
    Malhotra Mirza Nanda Oberoi Purohit Qureshi Rastogi Sahni Sethi Siddiqui Talwar Trivedi Vohra Zaidi""")

SOUTHERNERS = _people(
    "region4", (0, 0, 3, 8, 6, 2),
    """Mayilpuram Tuskers, Kadalur Bay Mariners, Chandanagiri Cobras, Ratnagoda Leopards, Thennai Coast Turtles,
    Malligai Hills Bison, Pavalam Reef Divers""",
    """Karthik Naveen Suresh Pranav Dinesh Ashok Ravi Nuwan Kasun Hari Ganesh Tharun Lahiru Vivek Arun Senthil Dilan Mani
    Kiran Surya""",
    """Acharya Alwis Balan Chandran Cooray Devan Gowda Hegde Iyengar Kamath Kurian Liyanage Menon Murthy Nadar Naidu
    Nambiar Pai Pillai Prabhu Rajan Raman Sastry Selvam Shenoy Subbiah Thampi Varghese Warrier Wijesena""")

ANTIPODEANS = _people(
    "region5", (8, 7, 3, 2, 1, 0),
    """Wattle Creek Wombats, Port Jarrah Dingoes, Coolabah Ridge Emus, Fern Harbour Keas, Opal Flats Goannas,
    Billabong Bend Magpies, Kauri Sound Orcas, Tussock Downs Rams""",
    """Lachlan Hamish Brodie Jarrah Flynn Darcy Bailey Hunter Riley Cooper Heath Tane Nate Clancy Fraser Jed Kip Ned Zac
    Beau""",
    """Abbey Bannister Brennan Calloway Corrigan Dempsey Driscoll Easton Farrelly Gallagher Hanlon Hargrave Irwin Keating
    Kinsella Larkin Lonergan Madigan McAdam Nolan Oakley Pender Quinlan Rourke Sheedy Stanton Tierney Tulloch Whelan
    Yates""")

SEAFARERS = _people(
    "region5", (0, 4, 7, 6, 1, 0),
    """Motu Lani Mantas, Vaka Lagoon Voyagers, Coral Atoll Cyclones, Jade Strait Typhoons, Lantern Bay Cranes,
    Pulau Emas Hornbills, Ember Isle Volcanoes""",
    """Sione Tavita Manu Kai Malakai Tomasi Pita Keoni Rangi Isaia Latu Nikau Semisi Koa Anaru Iosefa Viliami Makoa Eru
    Tui""",
    """Afoa Aholelei Fifita Fonua Halapua Kalani Kamaka Kauhi Lealofi Leota Mahina Makani Manoa Matai Moana Naufahu Ngata
    Palelei Parata Rawiri Salesa Tamati Tapuai Taufa Tuala Tupou Vaea Vakalahi Waaka Wihongi""")

PEOPLES = (ISLANDERS, MAINLANDERS, BRITONS, CONTINENTALS, SOUTHERN_AFRICANS, EQUATORIALS, NORTHERNERS, SOUTHERNERS,
           ANTIPODEANS, SEAFARERS)
